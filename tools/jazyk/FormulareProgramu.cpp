#include "FormulareProgramu.h"

#include "gps/ui/TFExportGPX.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TForm1.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    // In the program's creation order: the main window first.
    formulare.push_back(std::make_unique<TForm1>());
    formulare.push_back(std::make_unique<TFPravitko>());
    formulare.push_back(std::make_unique<TFExportGPX>());
    return formulare;
}
