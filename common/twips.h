#pragma once
// Sizes and positions of the windows are given in twips (1/1440 inch); 15
// twips are one logical pixel. Qt scales logical pixels for high-DPI screens.

inline constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels (rounded) and back.
inline constexpr int twipsToPixels(double twips)
{
    return static_cast<int>(twips / kTwipsPerPixel + 0.5);
}
inline constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
