#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Drives the pickers as a user does, finding every control by its name.
namespace picker_test {

template <class T = QWidget>
T* find(QWidget* root, const char* name)
{
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

inline QComboBox* combo(QWidget* root, const char* name) { return find<QComboBox>(root, name); }

inline QStringList items(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// A user's pick of the entry with this text: the list selects it and
// reports `activated`.
inline void pick(QWidget* root, const char* name, const QString& text)
{
    QComboBox* c = combo(root, name);
    const int i = c->findText(text, Qt::MatchExactly);
    ASSERT_GE(i, 0) << "no entry '" << text.toStdString() << "' in " << name << " (" << items(c).join(',').toStdString()
                    << ")";
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Typing into a list's edit field.
inline void type(QWidget* root, const char* name, const QString& text)
{
    QComboBox* c = combo(root, name);
    QTest::keyClicks(c->lineEdit(), text);
}

inline void click(QWidget* root, const char* name) { find<QAbstractButton>(root, name)->click(); }

inline bool shown(QWidget* root, const char* name) { return !find(root, name)->isHidden(); }
inline bool enabled(QWidget* root, const char* name) { return find(root, name)->isEnabled(); }
inline QString text(QWidget* root, const char* name) { return combo(root, name)->currentText(); }
inline int position(QWidget* root, const char* name) { return combo(root, name)->currentIndex(); }
inline QString caption(QWidget* root, const char* name) { return find<QLabel>(root, name)->text(); }

}  // namespace picker_test
