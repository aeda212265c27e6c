#include "export/ui/Tiskarna.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

QPrinter& TiskarnaProgramu()
{
    static std::unique_ptr<QPrinter> tiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *tiskarna;
}

bool NastavTiskarnu(QWidget* rodic)
{
    QPrintDialog dialog(&TiskarnaProgramu(), rodic);
    dialog.setObjectName("PD");
    return dialog.exec() == QDialog::Accepted;
}
