// Lit like a model, but no shadow falls on it, which makes it the cheapest way to fill much of the screen.
#define NO_SHADOWS
#include "lighting.glsl"

#ifdef VERTEX
void main() {
    Shade(aPosition, aNormal, SideColor());
}
#endif
