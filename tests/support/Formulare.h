#pragma once
// Driving forms offscreen: act on a modal dialog once it shows, find its
// controls by name, and keep screenshots. Header only; the test programs of
// forms link QtWidgets and QtTest already.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <ostream>

#include "support/FormTest.h"
#include "support/TestSupport.h"

// Readable failures for Qt's texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& s, std::ostream* os)
{
    *os << '{' << s.join(QStringLiteral(", ")).toStdString() << '}';
}

namespace bltest {

// `akce`, failing the test first if the dialog is still not active when
// the wait gives up (5 s): keys and focus would not reach it as they reach
// the user's.
inline std::function<void(QWidget*)> naAktivnim(std::function<void(QWidget*)> akce)
{
    return [akce = std::move(akce)](QWidget* d) {
        EXPECT_TRUE(d->isActiveWindow()) << d->objectName().toStdString() << " never became active";
        akce(d);
    };
}

// Runs `akce` on the next modal dialog once it is shown and active (a modal
// dialog other than `krome`, which lets a test act on a dialog that the
// shown one opens).
inline void naDialogu(std::function<void(QWidget*)> akce, QWidget* krome = nullptr)
{
    whenModal(naAktivnim(std::move(akce)), krome);
}

// Runs `akce` on the modal window of that object name once it is shown
// and active.
inline void naOkne(const QString& jmeno, std::function<void(QWidget*)> akce)
{
    whenModalMatching([jmeno](const QWidget* d) { return d->objectName() == jmeno; }, naAktivnim(std::move(akce)));
}

template <class T>
T* prvek(const QWidget* d, const char* jmeno)
{
    return child<T>(d, QString::fromLatin1(jmeno));
}

// What a label shows: its text, or what is left of it where Qt reads it as markup.
inline QString zobrazenyText(const QLabel* l)
{
    const bool znacky = l->textFormat() == Qt::RichText || l->textFormat() == Qt::MarkdownText ||
                        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (!znacky)
        return l->text();
    QTextDocument d;
    if (l->textFormat() == Qt::MarkdownText)
        d.setMarkdown(l->text());
    else
        d.setHtml(l->text());
    return d.toPlainText();
}

// The screen's dots per inch, as fonts are drawn on it.
inline int dpiObrazovky(const QWidget* w)
{
    return w->logicalDpiY();
}

// "<name>.png" at 96 dpi, "<name>-144dpi.png" on another screen.
inline QString souborSnimku(const QWidget* w, const QString& jmeno)
{
    const int dpi = dpiObrazovky(w);
    return artefactDir() + "/" + jmeno + (dpi == 96 ? QString() : QStringLiteral("-%1dpi").arg(dpi)) + ".png";
}

// Answers the next modal file dialog (other than `krome`, the dialog that
// opens it), of that object name, with the file name as typed (replacing an
// existing file is asked through the message service).
inline void odpovezSouborem(const char* jmeno, const QString& soubor, QWidget* krome = nullptr)
{
    naDialogu(
        [jmeno, soubor](QWidget* d) {
            auto* fd = qobject_cast<QFileDialog*>(d);
            ASSERT_TRUE(fd);
            EXPECT_EQ(fd->objectName(), jmeno);
            fd->findChild<QLineEdit*>("fileNameEdit")->setText(soubor);
            QMetaObject::invokeMethod(fd, "accept");
        },
        krome);
}

// Answers the next modal folder dialog with the folder.
inline void odpovezSlozkou(const QString& slozka)
{
    naDialogu([slozka](QWidget* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(fd);
        fd->setDirectory(slozka);
        fd->findChild<QLineEdit*>("fileNameEdit")->setText(slozka);
        QMetaObject::invokeMethod(fd, "accept");
    });
}

inline void snimek(QWidget* w, const QString& jmeno)
{
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(souborSnimku(w, jmeno))) << jmeno.toStdString();
}

}  // namespace bltest
