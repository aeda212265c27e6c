#include "export/ui/Tiskarna.h"

#include <QEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <utility>

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "model/ui/DialogySouboru.h"

std::unique_ptr<QPrinter> VychoziTiskarna()
{
    auto t = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Qt would start with no printer and no file, and such a start fails.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        t->setOutputFormat(QPrinter::PdfFormat);
        t->setOutputFileName(PocatecniSlozka({}) + QStringLiteral("/tisk.pdf"));
    }
    return t;
}

namespace {

// Qt leaves a printer whose start failed active for good: it takes no
// other file and never starts again.
std::unique_ptr<QPrinter> kopie(const QPrinter& stara)
{
    auto t = std::make_unique<QPrinter>(QPrinter::HighResolution);
    t->setOutputFormat(stara.outputFormat());
    if (stara.outputFormat() == QPrinter::NativeFormat && !stara.printerName().isEmpty())
        t->setPrinterName(stara.printerName());
    t->setOutputFileName(stara.outputFileName());
    t->setPageLayout(stara.pageLayout());
    t->setCopyCount(stara.copyCount());
    t->setColorMode(stara.colorMode());
    t->setDuplex(stara.duplex());
    t->setDocName(stara.docName());
    return t;
}

// A dialog's layout does not give a wrapped label the height of its lines
// by itself.
void vyskaPodleSirky(QLabel* popisek)
{
    popisek->setMinimumHeight(popisek->heightForWidth(popisek->width()));
}

class SirkaPopisku : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            vyskaPodleSirky(static_cast<QLabel*>(o));
        return false;
    }
};

}  // namespace

QPrinter& TiskarnaProgramu()
{
    static std::unique_ptr<QPrinter> tiskarna = VychoziTiskarna();
    // The one replaced last lives on: a caller may still hold it.
    static std::unique_ptr<QPrinter> minula;
    if (tiskarna->printerState() == QPrinter::Active || tiskarna->printerState() == QPrinter::Error) {
        std::unique_ptr<QPrinter> nova = kopie(*tiskarna);
        minula = std::exchange(tiskarna, std::move(nova));
    }
    return *tiskarna;
}

bool NastavTiskarnu(QWidget* rodic)
{
    QPrintDialog dialog(&TiskarnaProgramu(), rodic);
    dialog.setObjectName("PD");
    return dialog.exec() == QDialog::Accepted;
}

QString CilTisku(const QPrinter& tiskarna)
{
    const auto& t = Zpravy().Tisk;
    if (!tiskarna.outputFileName().isEmpty())
        return QString::fromStdString(NahradText(t.DoSouboru, "#", tiskarna.outputFileName().toStdString()));
    return QString::fromStdString(NahradText(t.NaTiskarnu, "#", tiskarna.printerName().toStdString()));
}

void UkazCilTisku(QLabel* popisek)
{
    const QString cil = CilTisku(TiskarnaProgramu());
    popisek->setToolTip(cil);
    // A long path breaks after its folders (a zero-width space) as well as
    // between words.
    QString zalomitelny = cil;
    zalomitelny.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    popisek->setText(zalomitelny);
    // Before it is shown the layout has not given the label its width yet.
    if (popisek->isVisible())
        vyskaPodleSirky(popisek);
    if (!popisek->property("sleduje").toBool()) {
        popisek->installEventFilter(new SirkaPopisku(popisek));
        popisek->setProperty("sleduje", true);
    }
}
