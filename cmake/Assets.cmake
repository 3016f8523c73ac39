# The asset build. Every folder under assets/ except tools/ is built by its own build.py into
# ${QB_ASSETS_DIR}, as one custom command that depends on every file of that folder and of tools/
# and writes a stamp; qb_assets depends on all the stamps. Adding a folder adds its assets.
# The texts.json files of all folders are merged into the one translation file.

set(QB_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
set(QB_ASSETS_STATE_DIR ${CMAKE_BINARY_DIR}/assets-state)
# The stamps live inside the assets folder, so that deleting the folder rebuilds it all.
set(QB_ASSETS_STAMP_DIR ${QB_ASSETS_DIR}/.stamps)
set(QB_ASSETS_WORK_DIR ${CMAKE_BINARY_DIR}/assets-work)
set(QB_TRANSLATION_FILE Jsons/Quibbet/LanguageData.json)

find_program(QB_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(QB_SOX sox REQUIRED)

# Source files of a folder, without the interpreter's caches.
function(qb_asset_sources out_var dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*)
  list(FILTER files EXCLUDE REGEX "/__pycache__/|\\.pyc$|~$")
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

function(qb_add_assets source_root)
  set(tools_dir ${source_root}/tools)
  qb_asset_sources(tool_files ${tools_dir})

  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${source_root}/*)
  set(folders "")
  foreach(entry IN LISTS entries)
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT name STREQUAL "tools")
      if(NOT name MATCHES "^[A-Za-z0-9_-]+$")
        message(FATAL_ERROR "Asset folder '${name}': use letters, digits, '_' and '-' only")
      endif()
      if(NOT EXISTS ${entry}/build.py)
        message(FATAL_ERROR "Asset folder '${name}' has no build.py")
      endif()
      list(APPEND folders ${name})
    endif()
  endforeach()
  list(SORT folders)
  # The common folder first, so that its texts lead the translation file.
  if("common" IN_LIST folders)
    list(REMOVE_ITEM folders common)
    list(PREPEND folders common)
  endif()

  # Forget the built files of folders that have been removed.
  execute_process(
    COMMAND ${Python3_EXECUTABLE} -B ${tools_dir}/prune_assets.py --out ${QB_ASSETS_DIR}
            --state ${QB_ASSETS_STATE_DIR} ${folders}
    COMMAND_ERROR_IS_FATAL ANY)

  set(stamps "")
  set(texts_files "")
  foreach(name IN LISTS folders)
    set(dir ${source_root}/${name})
    qb_asset_sources(files ${dir})
    set(stamp ${QB_ASSETS_STAMP_DIR}/${name}.stamp)
    set(depfile ${QB_ASSETS_STATE_DIR}/${name}.d)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${Python3_EXECUTABLE} -B ${tools_dir}/build_folder.py
              --source ${dir} --out ${QB_ASSETS_DIR} --work ${QB_ASSETS_WORK_DIR}/${name}
              --state ${QB_ASSETS_STATE_DIR} --stamp ${stamp} --depfile ${depfile}
      DEPENDS ${files} ${tool_files}
      DEPFILE ${depfile}
      COMMENT "Building assets: ${name}"
      VERBATIM)
    list(APPEND stamps ${stamp})
    if(EXISTS ${dir}/texts.json)
      list(APPEND texts_files ${dir}/texts.json)
    endif()
  endforeach()

  set(translation ${QB_ASSETS_DIR}/${QB_TRANSLATION_FILE})
  add_custom_command(
    OUTPUT ${translation}
    COMMAND ${Python3_EXECUTABLE} -B ${tools_dir}/merge_texts.py --out ${QB_ASSETS_DIR}
            --name ${QB_TRANSLATION_FILE} --state ${QB_ASSETS_STATE_DIR} ${texts_files}
    DEPENDS ${texts_files} ${tool_files}
    COMMENT "Building assets: ${QB_TRANSLATION_FILE}"
    VERBATIM)

  add_custom_target(qb_assets ALL DEPENDS ${stamps} ${translation})
  set(QB_ASSET_FOLDERS ${folders} PARENT_SCOPE)
endfunction()
