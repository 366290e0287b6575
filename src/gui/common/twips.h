#pragma once

#include <QPaintDevice>

// Window layouts are given in twips (1/1440 inch); these convert them at the
// screen's resolution.
namespace Twips {

constexpr int kPerInch = 1440;

inline int toPixelsX(int twips, const QPaintDevice &device)
{
    return (twips * device.logicalDpiX() + kPerInch / 2) / kPerInch;
}

inline int toPixelsY(int twips, const QPaintDevice &device)
{
    return (twips * device.logicalDpiY() + kPerInch / 2) / kPerInch;
}

inline int fromPixelsX(int pixels, const QPaintDevice &device)
{
    const int dpi = device.logicalDpiX();
    return dpi > 0 ? (pixels * kPerInch + dpi / 2) / dpi : pixels * 15;
}

inline int fromPixelsY(int pixels, const QPaintDevice &device)
{
    const int dpi = device.logicalDpiY();
    return dpi > 0 ? (pixels * kPerInch + dpi / 2) / dpi : pixels * 15;
}

} // namespace Twips
