#pragma once
// A route on a small generated region with its itinerary and statistics,
// what every page and picture test draws; and the checks of written pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <string>

#include "export/StrankaTrasy.h"
#include "export/VzhledStranky.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"
#include "support/KontrolaStranek.h"
#include "support/TestSupport.h"

class TOblast;

namespace bltest {

// One region for the whole test program: generating it takes a moment.
TOblast& malaOblast();

struct PodkladyTrasy {
    TFNast nast;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TTrasa* trasa = nullptr;  // the region's first saved route
    TTabulka itinerar, statistika;

    PodkladyTrasy();

    TPodkladyStranky podklady()
    {
        TPodkladyStranky p;
        p.Trasa = trasa;
        p.Oblast = &malaOblast();
        p.Itinerar = &itinerar;
        p.Statistika = &statistika;
        p.Nazvy = &nazvy;
        p.Nastaveni = &nast;
        return p;
    }
};

// A page as UTF-8 text.
inline std::string strankaUtf8(const QString& cesta) { return bl::cp1250::toUtf8(readFileBytes(cesta)); }

// The page checked against HTML 4.01 Transitional as far as a parser can
// tell: every element known, every tag closed as the document type needs,
// the required attributes there, every attribute quoted; and read as a
// browser reads it, without a parse error (html5lib). Empty when it holds;
// the findings otherwise. Skips the test without python3.
inline std::string chybyHtml(const QString& cesta)
{
    const QString python = QStandardPaths::findExecutable("python3");
    if (python.isEmpty())
        return "python3 missing";
    QProcess p;
    p.start(python, {QStringLiteral(BL_SOURCE_DIR "/tests/export/kontrola_html.py"), cesta});
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit)
        return "the check did not run";
    const std::string html4 = (QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError()))
                                  .trimmed()
                                  .toStdString();
    const std::string html5 = chybyHtml5(cesta);
    return html4.empty() || html5.empty() ? html4 + html5 : html4 + "\n" + html5;
}

}  // namespace bltest
