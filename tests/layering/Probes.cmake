# The layering check's probes: each compiles one include against one library. A probe with an expected message
# must fail to compile with it; one without must build (so that the failures are the layering's, not the probe's).
#   name | library | header | what the compiler must say, as a regular expression ("" = it builds)
set(KOBRANT_LAYERING_PROBES
  "down_record_registers|record|registers/TPlant.h|"
  "down_app_main_window|app|app/TfrmEditTallomere.h|"
  "up_core_app|core|app/TfrmEditTallomere.h|app/TfrmEditTallomere.h: No such file"
  "up_registers_record|registers|record/TIPData.h|record/TIPData.h: No such file"
  "up_record_calc|record|calc/TDesignStepForm.h|calc/TDesignStepForm.h: No such file"
  "up_print_settings|print|settings/TKaisya.h|settings/TKaisya.h: No such file"
  "up_calc_print|calc|print/frame/PrintDriver.h|print/frame/PrintDriver.h: No such file"
  "widgets_in_platform_logic|platform|QWidget|QWidget: No such file"
  "window_in_core_logic|core|core/windows/Tfmeta.h|core/windows/Tfmeta.h: No such file"
  "widget_header_in_platform_logic|platform|platform/Grid.h|platform/Grid.h: No such file"
  "window_in_record|record|registers/windows/RyudoGraph.h|registers/windows/RyudoGraph.h: No such file"
  "printer_in_core_windows|core_windows|QPrinter|QPrinter: No such file")
