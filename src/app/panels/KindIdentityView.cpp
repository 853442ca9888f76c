/*
 * Puts a kind's identity into the main window. It sets the kind list's text, the name label,
 * Frame3's caption and the four manual buttons, and each button is shown with its caption or
 * hidden when it has none.
 */
#include "app/panels/KindIdentityView.h"

#include "app/MainWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {
void showButton(QPushButton* button, const std::optional<QString>& caption)
{
    if (!caption) {
        button->hide();
        return;
    }
    button->setText(*caption);
    button->show();
}
}  // namespace

void showKindIdentity(MainWindow& form, const panels::KindIdentity& kind)
{
    // The entry's picture is the kind's bitmap file: choosing it loads it.
    form.setKindListText(kind.combo1Text);
    showKindCaptions(form, kind);
}

void showKindCaptions(MainWindow& form, const panels::KindIdentity& kind)
{
    form.Label2->setText(kind.name);
    form.Label2->show();
    form.Frame3->show();
    form.Frame3->setTitle(kind.frameCaption);
    // A button with no caption is hidden, so it never keeps a caption left from an earlier kind.
    showButton(form.Command5, kind.manuals.command5);
    showButton(form.Command31, kind.manuals.command31);
    showButton(form.Command32, kind.manuals.command32);
    showButton(form.Command19, kind.manuals.command19);
}
