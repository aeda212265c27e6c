#include "FormulareProgramu.h"

#include "gps/ui/TFExportGPX.h"
#include "mainwindow/ui/TFAbout.h"
#include "mainwindow/ui/TFPravitko.h"
#include "mainwindow/ui/TFZprava.h"
#include "mainwindow/ui/TForm1.h"
#include "regions/ui/TFOblast.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    // In the program's creation order: the main window first.
    formulare.push_back(std::make_unique<TForm1>());
    formulare.push_back(std::make_unique<TFAbout>());
    formulare.push_back(std::make_unique<TFOblast>());
    formulare.push_back(std::make_unique<TFPravitko>());
    formulare.push_back(std::make_unique<TFExportGPX>());
    formulare.push_back(std::make_unique<TFZprava>());
    return formulare;
}
