/*
 * Reads a device's logical resolution, with 0 for a null device, which validDpi makes 96.
 */
#include "platform/Dpi.h"

#include <QPaintDevice>

namespace bl {

int dpiX(const QPaintDevice* device) { return validDpi(device ? device->logicalDpiX() : 0); }

int dpiY(const QPaintDevice* device) { return validDpi(device ? device->logicalDpiY() : 0); }

}  // namespace bl
