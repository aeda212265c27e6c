#include "FormulareProgramu.h"

#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "gps/ui/TFStopa.h"

std::vector<std::unique_ptr<QWidget>> VytvorFormulareProgramu()
{
    std::vector<std::unique_ptr<QWidget>> formulare;
    // The main window and most dialogs are not built yet.
    formulare.push_back(std::make_unique<TFExportGPX>());
    formulare.push_back(std::make_unique<TFGeocaching>());
    formulare.push_back(std::make_unique<TFGps>());
    formulare.push_back(std::make_unique<TFStopa>());
    return formulare;
}
