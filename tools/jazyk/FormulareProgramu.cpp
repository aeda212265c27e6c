#include "FormulareProgramu.h"

#include "gps/ui/TFExportGPX.h"
#include "map/ui/TFVysvetlivky.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    // The main window and most dialogs are not built yet.
    formulare.push_back(std::make_unique<TFVysvetlivky>());
    formulare.push_back(std::make_unique<TFExportGPX>());
    return formulare;
}
