#pragma once

#include <QLabel>

// A caption with a box standing in it: "Van               uur" with the hour
// list in the place of the run of blanks between the two words. The
// caption keeps its text as it stands (text()); the words before and after
// the blanks are drawn on either side of the box.
class WordsAroundBox : public QLabel {
    Q_OBJECT
public:
    WordsAroundBox(QWidget* box, QWidget* parent = nullptr);

    // Sets the caption and places the box over its run of blanks.
    void setCaption(const QString& caption);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The caption's words before and after its first run of blanks.
    QString before() const;
    QString after() const;
    int gap() const;
    void placeBox();
    QWidget* box_;
};
