#pragma once
// The resolution sizes are made for: forms and pictures are laid out at 96
// dots per inch and grow with the device's.
class QPaintDevice;

namespace bl {

// The device's logical dots per inch across and down; 96 without a device
// or where it tells none (a widget not on a screen yet).
int dpiX(const QPaintDevice* device);
int dpiY(const QPaintDevice* device);

// A resolution from a store or a screen: 96 unless it is above 0.
constexpr int validDpi(int dpi) { return dpi > 0 ? dpi : 96; }

// The side of a small icon (16 px at 96 dpi) at `dpi`.
constexpr int smallIconPx(int dpi) { return 16 * dpi / 96; }

}  // namespace bl
