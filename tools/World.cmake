# The sample world, built by the `world` target:
#   - qv_worldbuild paints the images into the staging folder
#     ${CMAKE_BINARY_DIR}/world/gfx/ (with world/manifest.txt listing them)
#     and writes the sounds and music into ${QV_GAME_DIR}/sound/ and
#     ${QV_GAME_DIR}/music/ (both emptied first);
#   - qv_pakwrite, when the build has it, packs the staging folder into
#     ${QV_GAME_DIR}/gfx.pak;
#   - qv_mapc and qv_presets write the maps and the preset characters into
#     ${QV_GAME_DIR}/data/ (targets world_maps and world_presets).
# The tool carries the content, so the world is rebuilt whenever the tool
# is, and whenever the item icon table it reads changes; the stamp file
# records the last run.
set(QV_WORLD_DIR "${CMAKE_BINARY_DIR}/world")
set(QV_WORLD_GFX_DIR "${QV_WORLD_DIR}/gfx")
set(QV_WORLD_STAMP "${QV_WORLD_DIR}/world.stamp")
set(QV_ITEM_ICONS "${CMAKE_SOURCE_DIR}/content/items/icons.csv")

add_custom_command(
  OUTPUT "${QV_WORLD_STAMP}"
  # Start from an empty staging folder so no image of an older build is
  # packed, and from empty sound/ and music/ folders so no sound of an older
  # build stays in the program's folder.
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${QV_WORLD_GFX_DIR}" "${QV_GAME_DIR}/sound" "${QV_GAME_DIR}/music"
  COMMAND qv_worldbuild --gfx "${QV_WORLD_GFX_DIR}" --game "${QV_GAME_DIR}"
          --icons "${QV_ITEM_ICONS}" --manifest "${QV_WORLD_DIR}/manifest.txt"
  COMMAND ${CMAKE_COMMAND} -E touch "${QV_WORLD_STAMP}"
  DEPENDS qv_worldbuild "${QV_ITEM_ICONS}"
  COMMENT "Painting the sample world's images and sounds"
  VERBATIM)
set(QV_WORLD_OUTPUTS "${QV_WORLD_STAMP}")

if(TARGET qv_pakwrite)
  add_custom_command(
    OUTPUT "${QV_GAME_DIR}/gfx.pak"
    COMMAND qv_pakwrite "${QV_GAME_DIR}/gfx.pak" "${QV_WORLD_GFX_DIR}" --version 65537
    DEPENDS "${QV_WORLD_STAMP}" qv_pakwrite
    COMMENT "Packing gfx.pak"
    VERBATIM)
  list(APPEND QV_WORLD_OUTPUTS "${QV_GAME_DIR}/gfx.pak")
endif()

add_custom_target(world ALL DEPENDS ${QV_WORLD_OUTPUTS})
# The maps (tools/mapc) and the preset characters (tools/presets) go into
# ${QV_GAME_DIR}/data/.
foreach(part IN ITEMS world_maps world_presets)
  if(TARGET ${part})
    add_dependencies(world ${part})
  endif()
endforeach()
