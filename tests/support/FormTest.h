#pragma once
// A form's control by its object name, failing the test when it is missing.
#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QWidget>

namespace bltest {

template <class T = QWidget>
T* child(const QObject* form, const QString& name)
{
    T* w = form->findChild<T*>(name);
    EXPECT_TRUE(w) << name.toStdString();
    return w;
}

}  // namespace bltest
