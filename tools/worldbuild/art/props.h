// Small isometric props painted on the ground point (cx, cy) of a cell:
// the centre of the cell's diamond. Shared by the object sheets and, later,
// by anything else that shows things standing on a tile.
#pragma once
#include "art/canvas.h"
#include "art/random.h"

namespace art {

// Wall faces of a full block standing on a diamond: a point given in face
// coordinates (s along the face from its left end, t height above the
// ground) is drawn at face_point(...).
enum class Face { Left, Right };
Point face_point(Face f, double cx, double cy, double hw, double s, double t);
// A quadrilateral s0..s1 by t0..t1 on a face.
void face_rect(Canvas& c, Face f, double cx, double cy, double hw, double s0, double t0, double s1, double t1, Color col);

enum class Material { Brick, Wood, Plaster, Rock, Hedge };
// A full block (footprint = the whole diamond of half-width hw) of a given
// height, its faces textured by the material.
void wall_block(Canvas& c, double cx, double cy, double hw, double height, Material m, Color col, Rng& r);

void rock(Canvas& c, Rng& r, double cx, double cy, double size, Color col);
void crate(Canvas& c, double cx, double cy, double hw, double height, Color wood);
void barrel(Canvas& c, double cx, double cy, double radius, double height, Color wood);
void bush(Canvas& c, Rng& r, double cx, double cy, double size, Color leaf);
void bones(Canvas& c, Rng& r, double cx, double cy, int count);
void sack(Canvas& c, double cx, double cy, double size, Color cloth);
// A soft radial glow (for additive drawing): grey levels fading outward.
void glow(Canvas& c, double cx, double cy, double radius, Color centre);

}  // namespace art
