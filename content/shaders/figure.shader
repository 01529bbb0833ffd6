// Soldiers that an animator poses.
#include "figure.glsl"

#ifdef VERTEX
void main() {
    ShadeFigure(aPosition, aNormal);
}
#endif
