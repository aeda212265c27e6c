#pragma once
// A form's control by its object name, failing the test when it is missing;
// a form's timer fired by the test.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace bltest {

template <class T = QWidget>
T* child(const QObject* form, const QString& name)
{
    T* w = form->findChild<T*>(name);
    EXPECT_TRUE(w) << name.toStdString();
    return w;
}

// Runs a running timer of the form (found by its object name) now instead
// of waiting for it; false, failing the test, when it is not running.
inline bool fireTimer(const QObject* form, const QString& name)
{
    QTimer* t = child<QTimer>(form, name);
    if (!t || !t->isActive()) {
        ADD_FAILURE() << name.toStdString() << " is not running";
        return false;
    }
    if (t->isSingleShot())
        t->stop();
    QMetaObject::invokeMethod(t, "timeout");
    return true;
}

}  // namespace bltest
