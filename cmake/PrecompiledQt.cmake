# Precompiled Qt headers: most of the build's compile time goes into parsing the same Qt
# headers for every file. Two small donor libraries precompile them once each (Core only;
# Core, Gui and Widgets), and every other target reuses the donor that matches what it
# links, so that the macros Qt's headers test (QT_GUI_LIB, QT_WIDGETS_LIB) are defined
# alike on both sides and the compiler accepts the header. QtTest stays out: its headers
# test a macro that differs from test folder to test folder.
# QUORVEL_PRECOMPILE_QT=OFF builds without them.

option(QUORVEL_PRECOMPILE_QT "Precompile the Qt headers" ON)

set(QUORVEL_PCH_CORE <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
    <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QTimer> <QVariant>
    <algorithm> <array> <functional> <memory> <vector>)
set(QUORVEL_PCH_WIDGETS ${QUORVEL_PCH_CORE} <QAction> <QApplication> <QBoxLayout> <QCheckBox>
    <QColor> <QFont> <QKeyEvent> <QLabel> <QMainWindow> <QPainter> <QPalette> <QPushButton>
    <QScreen> <QWidget>)

function(_quorvel_pch_donor name headers)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/pch/${name}.cpp CONTENT "// Holds the precompiled headers.\n")
    add_library(${name} STATIC ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${headers})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# Whether `target` links Qt6::`module`, directly, through Qt's own modules or through the
# project's libraries; a private link of a static library does not count, as its
# definitions do not reach the consumer.
function(_quorvel_links target module result)
    set(pending ${target})
    set(seen)
    while(NOT pending STREQUAL "")
        list(POP_FRONT pending current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        list(APPEND seen ${current})
        if(current STREQUAL "Qt6::${module}")
            set(${result} TRUE PARENT_SCOPE)
            return()
        endif()
        if(current STREQUAL target)
            get_target_property(links ${current} LINK_LIBRARIES)
        else()
            get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
        endif()
        if(links)
            list(APPEND pending ${links})
        endif()
    endwhile()
    set(${result} FALSE PARENT_SCOPE)
endfunction()

function(_quorvel_targets_below directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _quorvel_targets_below(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Call once at the end of the top-level CMakeLists.txt, after every target exists.
function(quorvel_precompile_qt)
    if(NOT QUORVEL_PRECOMPILE_QT)
        return()
    endif()
    _quorvel_targets_below(${PROJECT_SOURCE_DIR} targets)
    _quorvel_pch_donor(quorvel_pch_core "${QUORVEL_PCH_CORE}" Qt6::Core)
    _quorvel_pch_donor(quorvel_pch_widgets "${QUORVEL_PCH_WIDGETS}" Qt6::Widgets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY)$")
            continue()
        endif()
        _quorvel_links(${target} Core uses_qt)
        if(NOT uses_qt)
            continue()
        endif()
        _quorvel_links(${target} Widgets uses_widgets)
        if(uses_widgets)
            target_precompile_headers(${target} REUSE_FROM quorvel_pch_widgets)
        else()
            target_precompile_headers(${target} REUSE_FROM quorvel_pch_core)
        endif()
    endforeach()
endfunction()
