# The user's folders of the test run (HOME and the XDG folders of ctest and every test it starts).
#   cmake -DFOLDER=... [-DCACHE=...] -DMODE=prepare -P user_folders.cmake   empties the folder (and
#                                                                          removes the cache folder)
#   cmake -DFOLDER=... -DMODE=check -P user_folders.cmake     fails when anything was written there
if(MODE STREQUAL "prepare")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  if(CACHE)
    file(REMOVE_RECURSE "${CACHE}")
  endif()
elseif(MODE STREQUAL "check")
  file(GLOB_RECURSE written LIST_DIRECTORIES true "${FOLDER}/*")
  if(written)
    list(JOIN written "\n  " listed)
    message(FATAL_ERROR "The tests wrote into the user's own folders:\n  ${listed}")
  endif()
else()
  message(FATAL_ERROR "MODE is prepare or check")
endif()
