// Path art: outlines as canvas path statements, painted by the path style as clip, fill and stroke.
#pragma once
#include "export/page/Canvas.h"
#include "host/suites/PathStyleSuite.h"

namespace CanvasExport {

// A path or compound path that neither fills, strokes nor clips shows nothing, and is not drawn
// (an animation layer may still ride it). Members of a compound path are painted by it, and a
// pending style paints the path it is meant for.
bool isInvisibleOutline(const Canvas& canvas, AIArtHandle art, short kind);
void drawPath(Canvas& canvas, AIArtHandle art, int depth);
// All members make one canvas path, painted once with the compound path's own style.
void drawCompoundPath(Canvas& canvas, AIArtHandle art, int depth);
// moveTo, then lineTo or bezierCurveTo per segment; a path without segments writes nothing.
void writeSegments(Canvas& canvas, AIArtHandle art, int depth);
// A stroked rectangle, if given, is stroked by strokeRect rather than by the path.
void paintPath(Canvas& canvas, const AIPathStyle& style, int depth, const AIRealRect* strokedRectangle = nullptr);
void writeStrokeStyle(Canvas& canvas, const AIStrokeStyle& stroke, int depth);

}  // namespace CanvasExport
