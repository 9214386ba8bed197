# Qt's headers are most of what each of our files compiles. They are parsed once into a
# precompiled header for each kind of code and reused by every library and test of that kind,
# instead of once per file. The kinds follow the Qt modules the code links, since the compiler
# takes a precompiled header only where the same modules are defined: GUI (no widgets), WIDGETS,
# PRINT (widgets and printing); tests have their own.
option(MEV_PRECOMPILE "Precompile the Qt headers the code uses most" ON)

set(mev_pch_GUI
  <QByteArray> <QDateTime> <QFile> <QFileInfo> <QFont> <QFontMetrics> <QImage> <QList> <QObject>
  <QPainter> <QPainterPath> <QPoint> <QRect> <QSize> <QString> <QStringList> <QUndoCommand>
  <algorithm> <functional> <memory> <optional> <vector>)
set(mev_pch_WIDGETS ${mev_pch_GUI}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QLabel> <QLineEdit> <QPushButton>
  <QToolButton> <QWidget>)
set(mev_pch_PRINT ${mev_pch_WIDGETS})
set(mev_pch_TEST <QTest> <QSignalSpy> <QTemporaryDir>)

# The library that holds the precompiled header of one kind, for tests or not. It is compiled
# with the same Qt modules as the code that reuses it.
function(mev_pch_target kind test out_var)
  set(name mev_pch_${kind})
  if(test)
    # Qt's test library defines each test's build folder, which its header uses: the tests of
    # one folder share a header.
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(name ${name}_test_${folder})
  endif()
  if(NOT TARGET ${name})
    add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui)
    set(headers ${mev_pch_${kind}})
    if(kind STREQUAL "WIDGETS")
      target_link_libraries(${name} PRIVATE Qt6::Widgets)
    elseif(kind STREQUAL "PRINT")
      target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::PrintSupport)
    endif()
    if(test)
      target_link_libraries(${name} PRIVATE Qt6::Test)
      list(APPEND headers ${mev_pch_TEST})
    endif()
    target_precompile_headers(${name} PRIVATE ${headers})
  endif()
  set(${out_var} ${name} PARENT_SCOPE)
endfunction()

# Lets target compile with the precompiled header of its kind; TEST for a test program.
function(mev_precompile target kind)
  if(MEV_PRECOMPILE)
    set(test OFF)
    if("TEST" IN_LIST ARGN)
      set(test ON)
    endif()
    mev_pch_target(${kind} ${test} pch)
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()
