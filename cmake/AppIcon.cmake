# The application's icon as PNG, drawn from packaging/remote-varnello-client.svg
# at build time: the window carries some of these sizes itself, and the
# package installs all of them besides the SVG for panels and software centres
# that take no SVG. rsvg-convert (librsvg2-bin) draws them.
find_program(RSVG_CONVERT_EXECUTABLE rsvg-convert REQUIRED)

# The hicolor theme's usual sizes.
set(VARNELLO_ICON_SIZES 16 22 24 32 48 64 128 256)
# VARNELLO_ICON_DIR/<size>.png
set(VARNELLO_ICON_DIR "${CMAKE_BINARY_DIR}/icons")

set(VarnelloIconSource "${PROJECT_SOURCE_DIR}/packaging/remote-varnello-client.svg")
set(VarnelloIconFiles "")
foreach(Size IN LISTS VARNELLO_ICON_SIZES)
  set(Output "${VARNELLO_ICON_DIR}/${Size}.png")
  add_custom_command(OUTPUT ${Output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNELLO_ICON_DIR}
    COMMAND ${RSVG_CONVERT_EXECUTABLE} --width=${Size} --height=${Size} --keep-aspect-ratio
            --format=png --output=${Output} ${VarnelloIconSource}
    DEPENDS ${VarnelloIconSource}
    VERBATIM)
  list(APPEND VarnelloIconFiles ${Output})
endforeach()
add_custom_target(varnello_icons DEPENDS ${VarnelloIconFiles})
