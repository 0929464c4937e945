/*
 * Writes what one option did as script comment lines into the page stream. The comments of the
 * matched table rows come first, then the new field values on one line, then the four fields of a
 * trigger. It only reads the report, and a report with no rows, settings or trigger writes
 * nothing.
 */
#include "export/functions/OptionReport.h"

#include "export/page/PageStream.h"

namespace CanvasExport {

void writeOptionComments(const OptionReport& report) {
  for (const OptionDefinition* option : report.options)
    pageStream << option->comment;
  // A recognised word suppresses this line even when the option set fields. The test for empty
  // settings avoids a comment line with nothing after its slashes.
  if (report.word.empty() && !report.settings.empty()) {
    pageStream << "\n//     ";
    // Empty ahead of the first setting only, so the line has no leading or trailing comma. No
    // blank is written before the unit, because a unit brings its own.
    const char* separator = "";
    for (const OptionSetting& setting : report.settings) {
      pageStream << separator << setting.field << " = " << setting.value << setting.unit;
      separator = ", ";
    }
  }
  // Independent of the test above: a trigger is written whether or not a word was recognised.
  if (const auto& trigger = report.trigger) {
    pageStream << "\n//     triggeredFunction = " << trigger->triggeredFunction
               << "\n//     sourceObject = " << trigger->sourceObject
               << "\n//     sourceClock = " << trigger->sourceClock
               << "\n//     sourceEvent = " << trigger->sourceEvent;
  }
}

}  // namespace CanvasExport
