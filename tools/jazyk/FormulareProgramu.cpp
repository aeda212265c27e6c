#include "FormulareProgramu.h"

#include "gps/ui/TFExportGPX.h"
#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TFZprava.h"
#include "regions/ui/TFAktualizace.h"
#include "regions/ui/TFOblast.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    // The main window and most dialogs are not built yet.
    formulare.push_back(std::make_unique<TFAbout>());
    formulare.push_back(std::make_unique<TFZprava>());
    formulare.push_back(std::make_unique<TFOblast>());
    formulare.push_back(std::make_unique<TFExportGPX>());
    formulare.push_back(std::make_unique<TFAktualizace>());
    return formulare;
}
