#include "FormulareProgramu.h"

#include "gps/ui/TFExportGPX.h"
#include "regions/ui/TFAktualizace.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    // The main window and most dialogs are not built yet.
    formulare.push_back(std::make_unique<TFExportGPX>());
    formulare.push_back(std::make_unique<TFAktualizace>());
    return formulare;
}
