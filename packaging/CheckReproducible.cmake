# Copies what the program's build reads to another path, builds the program
# and the package there, and compares both with this build's, byte for byte.
#   cmake -DSOURCE=<source dir> -DOUT=<dir> -DGENERATOR=<generator> -DSETTINGS=<initial cache>
#         -DEXE=<Vitrell.exe> -DPACKAGE=<package> -P CheckReproducible.cmake
file(REMOVE_RECURSE ${OUT})
set(copy ${OUT}/another/checkout)
set(build ${OUT}/another/build)
file(MAKE_DIRECTORY ${copy})
# The tests are not configured there, and nothing else is read.
file(COPY ${SOURCE}/CMakeLists.txt ${SOURCE}/LICENSE ${SOURCE}/cmake ${SOURCE}/src ${SOURCE}/bench
     ${SOURCE}/packaging DESTINATION ${copy})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${output}")
  endif()
endfunction()
run("configuring the copy" ${CMAKE_COMMAND} -G ${GENERATOR} -C ${SETTINGS} -S ${copy} -B ${build})
run("building the copy" ${CMAKE_COMMAND} --build ${build} --target release_package --parallel 4)

function(expect_same ours theirs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ours} ${theirs} RESULT_VARIABLE differ)
  if(differ)
    file(SIZE ${ours} ourSize)
    file(SIZE ${theirs} theirSize)
    message(SEND_ERROR "${theirs} (${theirSize} bytes) is not ${ours} (${ourSize} bytes)")
  endif()
endfunction()
get_filename_component(name ${PACKAGE} NAME)
expect_same(${EXE} ${build}/src/Vitrell.exe)
expect_same(${PACKAGE} ${build}/${name})
