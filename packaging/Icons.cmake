# cmake -DRSVG_CONVERT=PROGRAM -DPICTURE=PNG -DWORK=DIR -DSIZES="16;32;..." -P Icons.cmake
# Renders the game's baked icon at each size of the icon theme, into WORK/hicolor/NxN/apps/lanehold.png. An icon that
# is newer than the picture is left alone, so a build that changed no art renders nothing.
# rsvg-convert scales a picture only from inside a drawing, and reads pictures beside the drawing only, so the picture
# is copied to the drawings.
file(COPY_FILE ${PICTURE} ${WORK}/picture.png ONLY_IF_DIFFERENT)
foreach(size IN LISTS SIZES)
    set(folder ${WORK}/hicolor/${size}x${size}/apps)
    set(icon ${folder}/lanehold.png)
    if(EXISTS ${icon} AND NOT ${PICTURE} IS_NEWER_THAN ${icon})
        continue()
    endif()
    file(MAKE_DIRECTORY ${folder})
    set(drawing ${WORK}/${size}.svg)
    file(WRITE ${drawing} "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                          "width='${size}' height='${size}'>"
                          "<image width='${size}' height='${size}' xlink:href='picture.png'/></svg>\n")
    execute_process(COMMAND ${RSVG_CONVERT} --format png --output ${icon} ${drawing} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "rsvg-convert could not render the ${size} px icon from ${PICTURE}")
    endif()
endforeach()
