// Writes the animation support script and the debug page functions into a folder, exactly as the
// exporter writes them, for the script behaviour tests under node.
#include <fstream>
#include <iostream>
#include <string>

#include "export/functions/DebugScript.h"
#include "export/functions/SupportScript.h"
#include "export/page/PageStream.h"

using namespace CanvasExport;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_animation_scripts FOLDER\n";
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  std::ofstream support(folder + supportScriptFileName);
  writeSupportScriptHeader(support);
  writeSupportScriptClock(support);
  writeSupportScriptPath(support);
  writeSupportScriptTimingFunctions(support);
  std::ofstream debug(folder + "debug-functions.js");
  {
    PageCapture capture;
    writeDebugPlotFunctions();
    writeDebugClockFunctions();
    debug << capture.text();
  }
  support.close();
  debug.close();
  return support && debug ? 0 : 1;
}
