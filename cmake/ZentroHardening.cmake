# The hardening Debian builds its packages with (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all): format checks, the C library's
# checked string and memory calls, a stack protector, position-independent
# programs, and a relocation table bound at load and read-only afterwards.
# On in every build but the sanitizer and fuzzing ones, whose runtimes
# replace the checked calls; the package's test reads the result from the
# package's programs and libraries.

if(ZENTRO_SANITIZE OR ZENTRO_BUILD_FUZZ OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(_zentro_hardening_default OFF)
else()
    set(_zentro_hardening_default ON)
endif()
option(ZENTRO_HARDENING "Build with Debian's hardening flags" ${_zentro_hardening_default})

if(ZENTRO_HARDENING)
    add_compile_options(-Wformat -Werror=format-security -fstack-protector-strong)
    # The checked calls need the optimiser; without it glibc only warns.
    add_compile_definitions(
        "$<$<AND:$<NOT:$<CONFIG:Debug>>,$<NOT:$<BOOL:$<TARGET_PROPERTY:ZENTRO_UNOPTIMISED>>>>:_FORTIFY_SOURCE=2>")
    add_link_options("LINKER:-z,relro" "LINKER:-z,now")
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
