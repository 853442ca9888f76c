#pragma once

#include <QLabel>
#include <functional>

// A transparent click area lying over one key of the remote control
// picture. A left click (press and release on the area) runs onClick; the
// selected key carries a frame so that the user sees which key is edited.
class RemoteKeyArea : public QLabel {
    Q_OBJECT
public:
    explicit RemoteKeyArea(QWidget* parent = nullptr);

    std::function<void()> onClick;
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool selected_ = false;
};
