#pragma once

#include <QString>

// Gives a control its object name (the name the windows' code and the tests
// find it by) and hands the control back, so that a window builds and names
// each of its controls in one line.
template <typename T>
T* named(T* object, const QString& name)
{
    object->setObjectName(name);
    return object;
}

template <typename T>
T* named(T* object, const char* name)
{
    return named(object, QString::fromLatin1(name));
}
