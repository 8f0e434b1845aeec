# The browser extension and its native messaging host: the names both sides
# must agree on, and the host's manifests that tell a browser where the host
# is and which extension may start it.

# Browsers take a host name of lowercase letters, digits, dots and
# underscores only, which the application id is made of.
set(VARNELLO_BROWSER_HOST_NAME "${VARNELLO_APP_ID}.send")

# Chromium derives an unpacked extension's id from the public key in its
# manifest (browser/README.md shows how); a test recomputes it from the key.
set(VARNELLO_CHROMIUM_EXTENSION_ID "oklniigfnabnopnoegedoigdoicogkom")

# Firefox takes the id the manifest states.
file(READ "${CMAKE_CURRENT_LIST_DIR}/../browser/manifest.json" VarnelloExtensionManifest)
string(JSON VARNELLO_GECKO_EXTENSION_ID GET "${VarnelloExtensionManifest}" browser_specific_settings gecko id)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/../browser/manifest.json")

# Writes the host's manifest for Chromium and for Firefox, each named after
# the host, into OutputDir/chromium and OutputDir/firefox. HostPath may be a
# generator expression.
function(varnello_host_manifests OutputDir HostPath)
  set(VARNELLO_BROWSER_HOST_PATH "${HostPath}")
  foreach(Browser chromium firefox)
    set(Template "${PROJECT_SOURCE_DIR}/packaging/native-messaging-host-${Browser}.json.in")
    set(Configured "${CMAKE_CURRENT_BINARY_DIR}/native-messaging-host-${Browser}.json.gen")
    configure_file("${Template}" "${Configured}" @ONLY)
    file(GENERATE OUTPUT "${OutputDir}/${Browser}/${VARNELLO_BROWSER_HOST_NAME}.json" INPUT "${Configured}")
  endforeach()
endfunction()
