# An installed game finds its data in share/corvane, beside the bin folder, wherever the two are put.
set(data share/corvane)
install(TARGETS corvane DESTINATION bin)

# The sources that the build has turned into assets stay behind.
install(DIRECTORY ${CORVANE_CONTENT_DIR}/ DESTINATION ${data}/content
    REGEX "/content/art$" EXCLUDE PATTERN "*.svg" EXCLUDE PATTERN "*.ink" EXCLUDE)
install(DIRECTORY ${CORVANE_ASSETS_DIR}/ DESTINATION ${data}/assets)

# The licences of what is shipped with the game or compiled into it. Shared libraries bring their own.
foreach(package fonts-vollkorn fonts-wqy-microhei libcli11-dev libfmt-dev libglm-dev libspdlog-dev libstb-dev
                libutfcpp-dev nlohmann-json3-dev)
    file(REAL_PATH /usr/share/doc/${package}/copyright licence)
    install(FILES ${licence} DESTINATION ${data}/licences RENAME ${package}.txt OPTIONAL)
endforeach()
