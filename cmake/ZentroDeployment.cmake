# Deployment values: service hosts, web addresses, the OAuth client secret and
# the built-in cipher keys. They are cache variables so that a deployment sets
# them with -D or an initial cache file; nothing secret is committed. Secrets
# left empty get a random development value once, kept in this build's cache.

function(zentro_random_hex out length)
    string(RANDOM LENGTH ${length} ALPHABET 0123456789abcdef value)
    set(${out} ${value} PARENT_SCOPE)
endfunction()

macro(zentro_secret name length doc)
    set(${name} "" CACHE STRING "${doc}")
    if("${${name}}" STREQUAL "")
        zentro_random_hex(_zentro_value ${length})
        set(${name} "${_zentro_value}" CACHE STRING "${doc}" FORCE)
        message(STATUS "${name}: generated a development value")
    endif()
endmacro()

macro(zentro_random_number name digits doc)
    set(${name} "" CACHE STRING "${doc}")
    set(_zentro_drew_${name} OFF)
    if("${${name}}" STREQUAL "")
        string(RANDOM LENGTH ${digits} ALPHABET 123456789 _zentro_value)
        set(${name} "${_zentro_value}" CACHE STRING "${doc}" FORCE)
        set(_zentro_drew_${name} ON)
    endif()
endmacro()

set(ZENTRO_AUTH_HOST "auth.zentro.example" CACHE STRING "Authentication server host[:port][/prefix]")
set(ZENTRO_API_HOST "api.zentro.example" CACHE STRING "API (edge) server host")
set(ZENTRO_EVENT_HOST "event.zentro.example" CACHE STRING "Event server host")
set(ZENTRO_FILE_HOST "file.zentro.example" CACHE STRING "File server host")
set(ZENTRO_IMAGES_HOST "images.zentro.example" CACHE STRING "Images server host")
set(ZENTRO_PORT "443" CACHE STRING "Service port; 300 makes every server plain HTTP")
set(ZENTRO_WEB_HOME "https://www.zentro.example" CACHE STRING "Web site home")
set(ZENTRO_WEB_BASE "https://www.zentro.example" CACHE STRING "Base of the web links")
set(ZENTRO_CLOUD_URL "https://drive.zentro.example" CACHE STRING "Cloud-drive site")
set(ZENTRO_NOTICE_BASE "http://www.zentro.example" CACHE STRING "Plain-HTTP web site address, base of the notice page")
set(ZENTRO_SUPPORT_URL "http://support.zentro.example/" CACHE STRING "Support site")
set(ZENTRO_PROMOTION_URL "https://www.zentro.example/?utm_source=client&utm_campaign=feed_guide" CACHE STRING
    "Promotion page behind the empty news feed's \"Show more\"; empty leaves the link out")
set(ZENTRO_QB_DOMAIN_SUFFIX ".qb.zentro.example" CACHE STRING "Domain suffix that switches method tunnelling on")
set(ZENTRO_UPDATE_PUBLIC_KEY "" CACHE FILEPATH "PEM public key that signs downloaded setup programs")
set(ZENTRO_RELAY_CA "" CACHE FILEPATH
    "PEM authority trusted for the transfer relay beside the system's, read at run time (scripts/run: the test CA)")

zentro_secret(ZENTRO_CLIENT_SECRET 64 "OAuth client secret (64 lowercase hex digits)")

# The customer edition of the build: 0 the standard edition, 1 rosbi, 2
# Kessatalk, 3 Tarvo, 4 QB, 5 and 7 the two editions without a customer of
# their own, 6 Morv. Fixed for the run; the values below are the editions'
# own addresses (each edition reads only its own).
set(ZENTRO_EDITION "0" CACHE STRING "Customer edition code (0 to 7)")
if(NOT ZENTRO_EDITION MATCHES "^[0-7]$")
    message(FATAL_ERROR "ZENTRO_EDITION must be a number from 0 to 7")
endif()
# Local backups of rooms, posts and notes (off in the standard build).
option(ZENTRO_USE_BACKUP "Offer the local backups" OFF)
if(ZENTRO_USE_BACKUP)
    set(ZENTRO_USE_BACKUP_VALUE 1)
else()
    set(ZENTRO_USE_BACKUP_VALUE 0)
endif()
# Forwarding of stored files from the chat message menu and the picture viewers (off in the standard build).
option(ZENTRO_USE_FORWARD "Offer forwarding of stored files" OFF)
if(ZENTRO_USE_FORWARD)
    set(ZENTRO_USE_FORWARD_VALUE 1)
else()
    set(ZENTRO_USE_FORWARD_VALUE 0)
endif()
set(ZENTRO_TARVO_GROUPWARE_URL "https://groupware.tarvo.example/" CACHE STRING "Tarvo edition: start page of the groupware")
set(ZENTRO_TARVO_SSO_HOST "groupware.tarvo.example" CACHE STRING "Tarvo edition: host of the groupware's file links in chat messages")
set(ZENTRO_QB_MEETING_URLS
    "http://sso1.qb.zentro.example:8000/sso/qb/auth.jsp;http://sso2.qb.zentro.example:8000/sso/qb/auth.jsp;http://sso3.qb.zentro.example:8000/sso/qb/auth.jsp;http://sso4.qb.zentro.example:8000/sso/qb/auth.jsp"
    CACHE STRING "QB edition: the video-meeting sign-on pages, one per on-premise server, in their order")
set(ZENTRO_QB_ON_PREMISE_SERVERS "" CACHE STRING
    "QB edition: the on-premise servers probed at start, host:port each, separated by ';', in the order of the video-meeting pages (empty: none)")
set(ZENTRO_QB_CA_FILE "" CACHE FILEPATH
    "QB edition: PEM authority trusted for the on-premise servers beside the system's, read at run time (scripts/run: the test CA)")
set(ZENTRO_QB_ADMIN_OVERRIDES
    "qbdev.;https://qbdev-admin.qb.zentro.example/admin;qbstage.;https://qbstage-admin.qb.zentro.example/admin"
    CACHE STRING "QB edition: administration pages of the development servers: host prefix and page address, twice; the first pair is tried first")
set(ZENTRO_MORV_SERVER "https://morv.zentro.example" CACHE STRING "Morv edition: server of the login gate and the conferences")
set(ZENTRO_KESSATALK_ENDPOINT "https://directory.kessatalk.example/service/zentro.asmx" CACHE STRING "Kessatalk edition: directory web-service endpoint")
set(ZENTRO_KESSATALK_CA_FILE "" CACHE FILEPATH "Kessatalk edition: CA file that the directory's TLS certificate is checked against (empty: the system's)")
set(ZENTRO_KESSATALK_NAMESPACE "http://directory.kessatalk.example/" CACHE STRING "Kessatalk edition: target namespace of the directory web service")
set(ZENTRO_KESSATALK_STATUS_HOST "status.kessatalk.example" CACHE STRING "Kessatalk edition: hotline status server, host[:port] (port 8080 when none)")
set(ZENTRO_KESSATALK_CALL_BASE "https://call.kessatalk.example" CACHE STRING "Kessatalk edition: click-to-call base address")
zentro_secret(ZENTRO_ROSBI_LINK_KEY 16 "rosbi edition: groupware link key (16 characters)")
zentro_secret(ZENTRO_MORV_GATE_PASSPHRASE 7 "Morv edition: login-gate pass phrase (7 characters)")
foreach(i RANGE 0 3)
    zentro_secret(ZENTRO_CIPHER_KEY${i} 64 "Built-in cipher key ${i} (32 bytes as hex)")
endforeach()
zentro_random_number(ZENTRO_SCRAMBLE_OFFSET 8 "Scrambler state offset")
zentro_random_number(ZENTRO_SCRAMBLE_MULTIPLIER 8 "Scrambler multiplier")
zentro_random_number(ZENTRO_SCRAMBLE_ADDEND 8 "Scrambler addend")
# A drawn multiplier with many low zero bits leaves the scrambler a handful of
# states, and the same byte then encodes alike everywhere: a drawn pair is
# made a full-period one (multiplier 1 modulo 4, odd addend). Values a
# deployment sets are its own and stay as given.
if(_zentro_drew_ZENTRO_SCRAMBLE_MULTIPLIER)
    math(EXPR _zentro_value "${ZENTRO_SCRAMBLE_MULTIPLIER} - ${ZENTRO_SCRAMBLE_MULTIPLIER} % 4 + 1")
    set(ZENTRO_SCRAMBLE_MULTIPLIER "${_zentro_value}" CACHE STRING "Scrambler multiplier" FORCE)
endif()
if(_zentro_drew_ZENTRO_SCRAMBLE_ADDEND)
    math(EXPR _zentro_value "${ZENTRO_SCRAMBLE_ADDEND} - ${ZENTRO_SCRAMBLE_ADDEND} % 2 + 1")
    set(ZENTRO_SCRAMBLE_ADDEND "${_zentro_value}" CACHE STRING "Scrambler addend" FORCE)
endif()
zentro_random_number(ZENTRO_SCRAMBLE_SEED 6 "Scrambler seed of the image cache")
set(ZENTRO_SCRAMBLE_SHIFT "8" CACHE STRING "Scrambler shift (0 to 24)")

# The keys are written as masked single bytes so the program rebuilds them at
# run time; no key stands in the binary as one piece of text.
function(zentro_masked_bytes out hex mask)
    string(LENGTH "${hex}" len)
    math(EXPR last "${len} / 2 - 1")
    set(bytes "")
    foreach(i RANGE 0 ${last})
        math(EXPR pos "${i} * 2")
        string(SUBSTRING "${hex}" ${pos} 2 pair)
        math(EXPR value "(0x${pair} ^ ((${mask} + ${i} * 37) & 255))" OUTPUT_FORMAT HEXADECIMAL)
        list(APPEND bytes "${value}")
    endforeach()
    list(JOIN bytes ", " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

foreach(i RANGE 0 3)
    string(LENGTH "${ZENTRO_CIPHER_KEY${i}}" _len)
    if(NOT _len EQUAL 64)
        message(FATAL_ERROR "ZENTRO_CIPHER_KEY${i} must be 64 hex digits")
    endif()
    math(EXPR _mask "91 + ${i} * 53")
    zentro_masked_bytes(ZENTRO_CIPHER_KEY${i}_BYTES "${ZENTRO_CIPHER_KEY${i}}" ${_mask})
    set(ZENTRO_CIPHER_KEY${i}_MASK ${_mask})
endforeach()
zentro_masked_bytes(ZENTRO_CLIENT_SECRET_BYTES "${ZENTRO_CLIENT_SECRET}" 77)
# The editions' keys are texts: their characters are masked the same way.
foreach(_name ROSBI_LINK_KEY MORV_GATE_PASSPHRASE)
    string(HEX "${ZENTRO_${_name}}" _hex)
    zentro_masked_bytes(ZENTRO_${_name}_BYTES "${_hex}" 77)
endforeach()
set(ZENTRO_QB_ADMIN_OVERRIDES_C "")
foreach(_value IN LISTS ZENTRO_QB_ADMIN_OVERRIDES)
    string(APPEND ZENTRO_QB_ADMIN_OVERRIDES_C "\"${_value}\", ")
endforeach()
set(ZENTRO_QB_ON_PREMISE_SERVERS_C "")
foreach(_server IN LISTS ZENTRO_QB_ON_PREMISE_SERVERS)
    if(NOT _server MATCHES "^[^:/ ]+:([0-9]+)$" OR CMAKE_MATCH_1 LESS 1 OR CMAKE_MATCH_1 GREATER 65535)
        message(FATAL_ERROR "ZENTRO_QB_ON_PREMISE_SERVERS: \"${_server}\" is no host:port (a port from 1 to 65535)")
    endif()
    string(APPEND ZENTRO_QB_ON_PREMISE_SERVERS_C "\"${_server}\", ")
endforeach()
set(ZENTRO_QB_MEETING_URLS_C "")
foreach(_url IN LISTS ZENTRO_QB_MEETING_URLS)
    string(APPEND ZENTRO_QB_MEETING_URLS_C "\"${_url}\", ")
endforeach()

if(ZENTRO_UPDATE_PUBLIC_KEY AND EXISTS "${ZENTRO_UPDATE_PUBLIC_KEY}")
    file(READ "${ZENTRO_UPDATE_PUBLIC_KEY}" ZENTRO_UPDATE_PUBLIC_KEY_PEM)
    string(REPLACE "\n" "\\n" ZENTRO_UPDATE_PUBLIC_KEY_PEM "${ZENTRO_UPDATE_PUBLIC_KEY_PEM}")
else()
    set(ZENTRO_UPDATE_PUBLIC_KEY_PEM "")
endif()

set(ZENTRO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/DeploymentConfig.h.in
    ${ZENTRO_GENERATED_DIR}/DeploymentConfig.h @ONLY)
