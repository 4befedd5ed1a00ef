# Generates the TLS material of the test service with the openssl tool.
#   cmake -DOPENSSL=<openssl> -DOUT_DIR=<dir> -P GenerateTestCertificates.cmake
# Writes ca.key/ca.pem, server.key/server.pem (signed by the CA) and
# untrusted.key/untrusted.pem (self-signed). Everything is produced in a
# scratch folder first and copied into OUT_DIR at the end, so an interrupted
# run never leaves a half-made set that looks up to date.

foreach(var OPENSSL OUT_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

set(work "${OUT_DIR}/certs.tmp")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

# Our own config file, so the system openssl.cnf cannot add or clash with extensions.
file(WRITE "${work}/openssl.cnf" "
[req]
distinguished_name = dn
prompt = no
[dn]
CN = unused
[ca]
basicConstraints = critical, CA:TRUE
keyUsage = critical, keyCertSign, cRLSign
subjectKeyIdentifier = hash
[server]
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
")

function(run_openssl)
    execute_process(COMMAND "${OPENSSL}" ${ARGN}
        WORKING_DIRECTORY "${work}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " args)
        message(FATAL_ERROR "openssl ${args} failed (${rc}):\n${out}")
    endif()
endfunction()

set(days 3650)
foreach(name ca server untrusted)
    run_openssl(ecparam -name prime256v1 -genkey -noout -out ${name}.key)
endforeach()

run_openssl(req -config openssl.cnf -new -x509 -sha256 -days ${days} -key ca.key
    -subj "/O=Zentro Test/CN=Zentro Test CA" -extensions ca -out ca.pem)

run_openssl(req -config openssl.cnf -new -sha256 -key server.key
    -subj "/O=Zentro Test/CN=localhost" -out server.csr)
string(RANDOM LENGTH 16 ALPHABET 0123456789abcdef serial)
run_openssl(x509 -req -sha256 -days ${days} -in server.csr -CA ca.pem -CAkey ca.key
    -set_serial 0x1${serial} -extfile openssl.cnf -extensions server -out server.pem)

# Self-signed leaf: same names, but no CA the client trusts vouches for it.
run_openssl(req -config openssl.cnf -new -x509 -sha256 -days ${days} -key untrusted.key
    -subj "/O=Zentro Test/CN=localhost" -extensions server -out untrusted.pem)

foreach(file ca.key ca.pem server.key server.pem untrusted.key untrusted.pem)
    file(COPY_FILE "${work}/${file}" "${OUT_DIR}/${file}")
endforeach()
file(REMOVE_RECURSE "${work}")
