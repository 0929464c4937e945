# Each harness: its name, its function, the files it is built from and the libraries it needs.
# A fuzzer links only what its harness uses, so one library that does not build stops no other.
lumetra_harness(svg_import fuzzSvgImport "ImportHarnesses.cpp;ModelChecks.cpp" lumetra_svg lumetra_json)
lumetra_harness(json_import fuzzJsonImport "ImportHarnesses.cpp;ModelChecks.cpp" lumetra_svg lumetra_json)
lumetra_harness(path_data fuzzPathData "SvgSyntaxHarnesses.cpp" lumetra_svg)
lumetra_harness(transform fuzzTransform "SvgSyntaxHarnesses.cpp" lumetra_svg)
lumetra_harness(css fuzzCss "SvgSyntaxHarnesses.cpp" lumetra_svg)
lumetra_harness(svg_values fuzzSvgValues "SvgSyntaxHarnesses.cpp" lumetra_svg)
lumetra_harness(layer_names fuzzLayerNames "LayerNameHarnesses.cpp;PageChecks.cpp" lumetra_export)
lumetra_harness(clock_options fuzzClockOptions "LayerNameHarnesses.cpp;PageChecks.cpp" lumetra_export)
lumetra_harness(export_page fuzzExportPage "ExportHarness.cpp;ImportHarnesses.cpp;ModelChecks.cpp;PageChecks.cpp;ScratchFolder.cpp"
  lumetra_cli)
lumetra_harness(export_json_page fuzzExportJsonPage "ExportHarness.cpp;ImportHarnesses.cpp;ModelChecks.cpp;PageChecks.cpp;ScratchFolder.cpp"
  lumetra_cli)
