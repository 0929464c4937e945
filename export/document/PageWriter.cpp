// The page itself: its fixed skeleton, the main script and the pieces other writers fill in.

#include <algorithm>

#include "export/art/ArtWalker.h"
#include "export/art/IsolatedGroup.h"
#include "export/art/Patterns.h"
#include "export/document/Document.h"
#include "export/document/ScreenDensity.h"
#include "export/document/Warnings.h"
#include "export/functions/DebugScript.h"
#include "export/functions/SupportScript.h"
#include "export/page/ExportFiles.h"
#include "export/page/PageStream.h"
#include "export/page/TextUtilities.h"
#include "host/Error.h"
#include "host/suites/DefinitionSuites.h"
#include "host/suites/DocumentSuites.h"

namespace CanvasExport {
namespace {

#if defined(_WIN32)
// Each platform's suffix is 12 characters long, padded where needed, so the comment's closing mark
// stays in the same column.
constexpr const char* platformSuffix = " (PC/64) -->";
#elif defined(__APPLE__)
constexpr const char* platformSuffix = " (Mac)   -->";
#else
constexpr const char* platformSuffix = " (Linux) -->";
#endif

struct DefinitionArt {
  AIArtHandle art = nullptr;
  AIRealRect bounds;
};

// The definition's art group and its bounds, with the debug line that reports them.
DefinitionArt definitionArt(const PatternEntry& entry) {
  DefinitionArt definition;
  check(sAIPattern->GetPatternArt(entry.pattern, &definition.art));
  check(sAIArt->GetArtBounds(definition.art, &definition.bounds));
  const AIRealRect& b = definition.bounds;
  if (debugMode) {
    pageStream << "\n\n"
               << indent(0) << "// Symbol art bounds = "
               << "left:" << coordinate(b.left) << ", top:" << coordinate(b.top) << ", right:" << coordinate(b.right)
               << ", bottom:" << coordinate(b.bottom);
  }
  return definition;
}

// Draws the children of the definition's group, not the group itself. The canvas state is set to
// depth 1 at the end, before the caller goes on to the next definition or closes the script
// function.
void drawDefinition(Canvas& canvas, AIArtHandle art) {
  AIArtHandle first = nullptr;
  check(sAIArt->GetArtFirstChild(art, &first));
  drawArtList(canvas, first, 1);
  canvas.setStateDepth(1);
}

}  // namespace

// Writes the page from top to bottom in one pass, so the order of calls matters. scanLayers fills
// the layers and patterns, buildFunctions turns them into functions and settles isAnimated, and
// the support script, the main script and the debug report all depend on that. pageStream must
// already have a buffer.
void Document::writePage() {
  pageStream << "<!DOCTYPE html>";
  pageStream << "\n\n<!-- Created with Lumetra Export Plug-In Version " << versionText << platformSuffix;
  // The run of spaces is as long as versionText, which keeps this line's closing mark in step with
  // the line above whatever the version's length.
  pageStream << "\n<!-- By " << makerName << " (" << makerAddress << ")"
             << "    " << std::string(std::char_traits<char>::length(versionText), ' ') << "      -->\n";
  pageStream << "\n<html lang=\"en\">"
             << "\n <head>"
             << "\n  <meta charset=\"UTF-8\" />";
  pageStream << "\n  <title>" << htmlEscape(title) << "</title>";
  if (debugMode) {
    // This HTML comment stays open across writeArtTree, scanLayers and buildFunctions, because in
    // debug mode they write their "//" lines straight to the page. It is closed right after
    // buildFunctions.
    pageStream << "\n\n<!--";
    writeArtTree();
  }
  scanLayers(*this);
  buildFunctions(*this);
  if (debugMode) pageStream << "\n-->\n";
  if (isAnimated) {
    writeSupportScript();
    pageStream << "\n  <script src=\"LumetraAnimation.js\"></script>";
  }
  pageStream << "\n  <script>";
  writeScript();
  pageStream << "\n  </script>";
  if (debugMode) {
    pageStream << "\n  <style type=\"text/css\">"
               << "\n    body {"
               << "\n      font-family: Verdana, Geneva, sans-serif;"
               << "\n      font-size: 12px;"
               << "\n    }"
               << "\n    canvas {"
               << "\n      border: 1px solid grey;"
               << "\n    }"
               << "\n  </style>";
  }
  pageStream << "\n </head>"
             << "\n <body onload=\"init()\">";
  // The canvas elements can only be written after the script, since writeDrawPatterns adds a
  // canvas for each pattern. The script may still come first in the page: it looks elements up
  // inside init, which runs on the body's load event.
  canvases.writeElements();
  resources->gradientTiles.writeElements();
  resources->images.writeImageElements();
  if (debugMode) writeDebugReport(*this);
  pageStream << "\n </body>"
             << "\n</html>";
}

// Writes the variables, then init, then the functions they call. An animated page gets a global
// canvas and context and a timer that calls drawFrame; a still page keeps both as locals of init
// and draws once there.
void Document::writeScript() {
  const std::string& id = mainCanvas->id;
  const std::string& ctx = mainCanvas->contextName;
  // Must come first: it sets documentBounds, which the function writers below receive, and the
  // width and height of the main canvas.
  computeDocumentBounds(*this);
  // Globals are needed here because drawFrame, a separate function, uses the canvas that init
  // looks up.
  if (isAnimated) {
    pageStream << "\n\n    // Main canvas and context references"
               << "\n    var " << id << ";"
               << "\n    var " << ctx << ";";
  }
  writeScriptVariables();
  pageStream << "\n\n    function init() {";
  if (isAnimated) {
    pageStream << "\n\n      // Set main canvas and context references"
               << "\n      " << id << " = document.getElementById(\"" << id << "\");"
               << "\n      " << ctx << " = " << id << ".getContext(\"2d\");";
  }
  // The modern page draws its tiles at the screen's density, again when it changes.
  const bool drawsPatterns = resources->patterns.hasPatterns();
  // With density fitting, an animated page hands drawPatterns to writeFitToScreen by name, and a
  // still page calls it after the opening fit code. Without fitting, init calls it once, before
  // any drawing.
  const bool fitsPatterns = drawsPatterns && pageFormat.fitsScreenDensity();
  if (isAnimated && pageFormat.fitsScreenDensity()) writeFitToScreen(id, ctx, fitsPatterns ? "drawPatterns" : "");
  if (drawsPatterns && !fitsPatterns) pageStream << "\n\n      drawPatterns();";
  if (isAnimated) {
    if (debugMode) {
      pageStream << "\n\n      // Capture mouse events for debug clock"
                 << "\n      " << id << ".addEventListener(\"click\", setDebugClock, false);"
                 << "\n      " << id << ".addEventListener(\"mousemove\", getMouseLocation, false);";
    }
    functions.writeInitSection();
    functions.writeStartSection();
    // At 60 fps the interval is 1000 / 60, about 16.7 ms. The brace written here ends init, so
    // what follows is outside it.
    pageStream << "\n\n      // Set animation timer"
               << "\n      setInterval(drawFrame, (1000 / fps));"
               << "\n    }";
    pageStream << "\n\n    function updateAnimations() {";
    functions.writeUpdateSection();
    pageStream << "\n    }";
    pageStream << "\n\n    function drawFrame() {"
               << "\n\n      // Update animations"
               << "\n      updateAnimations();"
               << "\n\n      // Clear canvas"
               << "\n      " << ctx << ".clearRect(0, 0, " << id << ".width, " << id << ".height);";
    functions.writeFrameCalls(documentBounds);
    // Keep this test in step with the one in writeScriptVariables that guards
    // writeDebugPlotFunctions.
    if (debugMode && functions.hasAnimationFunctions) {
      pageStream << "\n\n      plotLinearPoints(" << ctx << ");"
                 << "\n      plotAnchorPoints(" << ctx << ");";
    }
    // Frames are counted until now passes frameTime; then the count becomes the report and a new
    // window of 1000 ms starts. As frameTime begins at 0, the first frame ends a window at once
    // and reports 1.
    if (debugMode) {
      pageStream << "\n\n      // Count actual fps"
                 << "\n      ++frameCount;"
                 << "\n      var now = new Date().getTime();"
                 << "\n      if (now > frameTime) {"
                 << "\n\n        frameTime = now + 1000;"
                 << "\n        frameReport = frameCount;"
                 << "\n        frameCount = 0;"
                 << "\n      }"
                 << "\n\n      // Report debug information";
      // Saving and restoring the context keeps the blue fill style out of the next frame's
      // drawing.
      for (const char* statement :
           {".save();", ".fillStyle = \"rgb(0, 0, 255)\";", ".fillText(frameReport + \" fps\", 5, 10);",
            ".fillText((debug.ticks() / 1000).toFixed(1) + \" / \" + debug.timeRange.toFixed(1) + \" s\", 5, 20);",
            ".restore();"}) {
        pageStream << "\n      " << ctx << statement;
      }
    }
  } else {
    pageStream << "\n\n      var " << id << " = document.getElementById(\"" << id << "\");"
               << "\n      var " << ctx << " = " << id << ".getContext(\"2d\");";
    if (pageFormat.fitsScreenDensity()) writeFitToScreenStart(id, ctx);
    if (fitsPatterns) pageStream << "\n\n      drawPatterns();";
    functions.writeFrameCalls(documentBounds);
    if (pageFormat.fitsScreenDensity()) writeFitToScreenEnd();
  }
  // Closes drawFrame on an animated page, where init has already ended, and init on a still one.
  pageStream << "\n    }";
  // Script function declarations are hoisted, so init can call functions written below it. The
  // helper functions come last, so their tests see whatever writing the art has recorded in
  // resources.
  functions.writeDrawFunctionBodies(documentBounds);
  writeSymbolFunctions();
  writeDrawPatterns();
  if (resources->images.hasDenseTwins()) writePictureFunction();
  if (resources->drawsIsolatedLayers) writeIsolatedLayerFunctions();
  if (resources->patterns.hasPatterns() && pageFormat.fitsScreenDensity()) writeTileFunctions();
  if (pageFormat.fitsScreenDensity()) writeFitToScreenFunction();
}

// The variables are globals because functions outside init, such as drawFrame, also read them.
void Document::writeScriptVariables() {
  if (isAnimated) {
    pageStream << "\n\n    // Frames per second"
               << "\n    var fps = 60.0;";
    if (debugMode) {
      pageStream << "\n    var frameTime = 0;"
                 << "\n    var frameCount = 0;"
                 << "\n    var frameReport = 0;"
                 << "\n    var debug = new debugClock();";
    }
  }
  functions.writeAnimations(documentBounds);
  if (debugMode) {
    if (functions.hasAnimationFunctions) writeDebugPlotFunctions();
    // Same condition as the debug variable and the mouse listeners, which only animated debug
    // pages have.
    if (isAnimated) writeDebugClockFunctions();
  }
}

// Writes one script function that draws each pattern onto its own hidden canvas. Entries are taken
// in list order; notePattern lists a nested pattern before the one that uses it, so the inner tile
// is drawn first.
void Document::writeDrawPatterns() {
  if (!resources->patterns.hasPatterns()) return;
  pageStream << "\n\n    function drawPatterns() {";
  // Pattern art draws with the same variables a draw function declares; declaring them here keeps
  // an opacity, gradient or nested pattern inside a pattern from reading an undeclared name.
  pageStream << "\n"
             << indent(1) << "var alpha = 1.0;"
             << "\n"
             << indent(1) << "var gradient;"
             << "\n"
             << indent(1) << "var pattern;";
  for (const auto& entry : resources->patterns.entries()) {
    if (entry->isSymbol) continue;
    if (debugMode) {
      ai::UnicodeString name;
      check(sAIPattern->GetPatternName(entry->pattern, name));
      pageStream << "\n//   Pattern name = " << commentSafe(name.as_Platform()) << " ("
                 << reinterpret_cast<uintptr_t>(entry->pattern) << ")";
    }
    const std::string number = std::to_string(entry->number);
    // The entry's number ties the names together: number 3 gives the element "pattern3" and the
    // context "ctx3". Adding the canvas to the collection is what gets its element written later
    // by writePage.
    Canvas& canvas = canvases.add("pattern" + number, "ctx" + number, resources.get());
    canvas.isHidden = true;
    canvas.currentState().isProcessingSymbol = false;
    pageStream << "\n\n" << indent(1) << "var " << canvas.id << " = document.getElementById(\"" << canvas.id << "\");";
    pageStream << "\n" << indent(1) << "var " << canvas.contextName << " = " << canvas.id << ".getContext(\"2d\");";
    const DefinitionArt definition = definitionArt(*entry);
    const AIRealRect& b = definition.bounds;
    canvas.width = b.right - b.left;
    canvas.height = b.top - b.bottom;
    // The scale passed on is never below 1: a largest use of 0.4 is written as 1.000, one of 2.5
    // as 2.500.
    if (pageFormat.fitsScreenDensity()) {
      pageStream << "\n"
                 << indent(1) << "fitTile(" << canvas.id << ", " << canvas.contextName << ", "
                 << coordinate(canvas.width) << ", " << coordinate(canvas.height) << ", "
                 << fixed(std::max(1.0, entry->largestUseScale), 3) << ");";
    }
    // Each step applies after the one before, and the two flips cancel, so a point ends at (x -
    // left, y - bottom). With left 10, top 50 and bottom 20, the corner (10, 50) goes through (10,
    // -50), (0, 0) and (0, 0) to (0, 30).
    AIRealMatrix& m = canvas.currentState().internalTransform;
    check(sAIRealMath->AIRealMatrixSetIdentity(&m));
    check(sAIRealMath->AIRealMatrixConcatScale(&m, 1, -1));
    check(sAIRealMath->AIRealMatrixConcatTranslate(&m, -b.left, b.top));
    check(sAIRealMath->AIRealMatrixConcatScale(&m, 1, -1));
    check(sAIRealMath->AIRealMatrixConcatTranslate(&m, 0, b.top - b.bottom));
    drawDefinition(canvas, definition.art);
  }
  pageStream << "\n    }";
}

// Writes each symbol once, as a function that takes the context to draw on. It relies on
// buildFunctions having run, since nameSymbols there makes the names unique, and on scanSymbol for
// the three flags that pick the declared variables.
void Document::writeSymbolFunctions() {
  if (!resources->patterns.hasSymbols()) return;
  for (const auto& entry : resources->patterns.entries()) {
    if (!entry->isSymbol) continue;
    pageStream << "\n\n    function " << entry->name << "(ctx) {";
    writeVariableDeclarations(entry->usesAlpha, entry->usesGradient, entry->usesPattern);
    const DefinitionArt definition = definitionArt(*entry);
    // This canvas is a local that only carries drawing state: it is not in canvases, so no element
    // is written for it. Its context name must match the function's "ctx" parameter.
    Canvas canvas("canvas", resources.get());
    canvas.contextName = "ctx";
    canvas.width = definition.bounds.right - definition.bounds.left;
    canvas.height = definition.bounds.top - definition.bounds.bottom;
    canvas.currentState().isProcessingSymbol = true;
    drawDefinition(canvas, definition.art);
    pageStream << "\n    }";
  }
}

// Folder and file name are joined as they stand, so the folder must already end with a separator.
void Document::writeSupportScript() {
  const std::string path = resources->folder + supportScriptFileName;
  // An existing script is kept, as other pages in the folder may use it; one that another version
  // wrote can lack what this page calls.
  if (fileExists(path)) {
    // A differing script does not stop the export; it adds a warning, and the page links to the
    // script already there.
    if (!hasSameContent(path, supportScript)) warnings.push_back(differentSupportScriptWarning(path));
    return;
  }
  writeFileIfAbsent(path, supportScript, "the support script");
}

}  // namespace CanvasExport
