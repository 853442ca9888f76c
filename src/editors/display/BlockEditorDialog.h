#pragma once

#include <QDialog>

// A modal window of the display module's blocks: no close box, Esc does
// nothing; the window's own button leaves it through leave().
class BlockEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit BlockEditorDialog(QWidget* parent = nullptr);

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void leave();
    // The widget keeps its room in the window while hidden, so that showing
    // it later does not resize the window under the user's eyes.
    static void keepRoomWhenHidden(QWidget* widget);

private:
    bool leaving_ = false;
};
