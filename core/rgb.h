#pragma once
// Colours packed as 0xRRGGBB in an int (map colours, cell shaders).

inline int Red_Of(int rgb) { return (rgb >> 16) & 0xFF; }
inline int Green_Of(int rgb) { return (rgb >> 8) & 0xFF; }
inline int Blue_Of(int rgb) { return rgb & 0xFF; }
inline int Rgb_Of(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
