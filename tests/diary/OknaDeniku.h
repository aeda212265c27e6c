#pragma once
// The diary's windows offscreen: the program's settings store over the
// sample map 901, the editor, the add-trips dialog, the column dialog and
// the diary window as the program creates them, and small helpers to drive
// them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

#include "diary/SouboryStop.h"
#include "diary/ui/TFDenik.h"
#include "diary/ui/TFImportVyletu.h"
#include "diary/ui/TFVylet.h"
#include "model/TNazvyKonstant.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TStat.h"
#include "settings/TFNast.h"
#include "settings/ui/TFNastDeniku.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

namespace bltest {

// Answers the next file dialog ("OD" or "SD") with the file, or cancels it
// with an empty name; `nabidnuty` receives the name it offered. Replacing
// a file there is asked through the message service.
inline void odpovezSouborem(const QString& dialog, const QString& soubor, QString* nabidnuty = nullptr)
{
    naOkne(dialog, [soubor, nabidnuty](QWidget* d) {
        auto* fd = qobject_cast<QFileDialog*>(d);
        ASSERT_TRUE(fd);
        auto* jmeno = fd->findChild<QLineEdit*>("fileNameEdit");
        if (nabidnuty && jmeno)
            *nabidnuty = jmeno->text();
        if (soubor.isEmpty()) {
            fd->reject();
            return;
        }
        fd->selectFile(soubor);
        if (jmeno)
            jmeno->setText(soubor);
        QMetaObject::invokeMethod(fd, "accept");
    });
}

inline QAction* akce(const QWidget* okno, const char* jmeno) { return prvek<QAction>(okno, jmeno); }
inline QLineEdit* pole(const QWidget* okno, const char* jmeno) { return prvek<QLineEdit>(okno, jmeno); }
inline void klik(const QWidget* okno, const char* jmeno) { prvek<QPushButton>(okno, jmeno)->click(); }

// The texts of one column of the list, top to bottom.
inline QStringList sloupec(const QTreeWidget* s, int i)
{
    QStringList v;
    for (int r = 0; r < s->topLevelItemCount(); ++r)
        v << s->topLevelItem(r)->text(i);
    return v;
}

// Every label and drop-down list of the window that shows shows its whole
// text.
inline void popiskyCele(const QWidget* okno)
{
    for (const QComboBox* c : okno->findChildren<QComboBox*>()) {
        if (c->isVisible()) {
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
        }
    }
    for (const QLabel* l : okno->findChildren<QLabel*>()) {
        if (l->isVisible() && !l->text().isEmpty() && l->pixmap().isNull()) {
            EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text().remove('&')))
                << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
        }
    }
}

class OknaDeniku : public ::testing::Test {
protected:
    void SetUp() override
    {
        nastaveni_ = std::make_unique<TFNast>();
        mapy_ = instalujMapy("okna-deniku-mapy");
        nastaveni_->SlozkaMap = mapy_;
        FNast = nastaveni_.get();
        stat_.NactiHlavicky(mapy_);
        nazvy_ = VychoziNazvyKonstant();
        slozka_ = freshDir("okna-deniku").toStdString() + "/";
        FVylet = new TFVylet;
        FImportVyletu = new TFImportVyletu;
        FNastDeniku = new TFNastDeniku;
        okno_ = std::make_unique<TFDenik>();
        FDenik = okno_.get();
    }

    void TearDown() override
    {
        okno_.reset();
        delete FNastDeniku;
        delete FImportVyletu;
        delete FVylet;
        FNast = nullptr;
    }

    // The window bound to the diary file its saved state names, as at the
    // start of a run.
    void pojmenujDenik(const std::string& cesta)
    {
        bl::IniStore stav(freshDir("okna-deniku-stav") + "/stav.ini");
        stav.writeString("FDenik", "NazevDeniku", cesta);
        okno_->NactiStav(stav);
    }

    std::string soubor(const std::string& jmeno, const std::string& obsah)
    {
        writeFileBytes(QString::fromStdString(slozka_ + jmeno), obsah);
        return slozka_ + jmeno;
    }

    std::unique_ptr<TFNast> nastaveni_;
    std::string mapy_, slozka_;
    TStat stat_;
    TNazvyKonstant nazvy_;
    std::unique_ptr<TFDenik> okno_;
    bl::ScopedMessageRecorder zpravy_;
};

}  // namespace bltest
