# Finds a JDK for the JVM host (jvm/): javac and jar (find_package(Java)) and the JNI headers
# of the same JDK (find_package(JNI)). Sets CRUSTWICK_JVM_ENABLED, and CRUSTWICK_JAVA (the
# `java` of that JDK) for the tests.
set(CRUSTWICK_JVM_ENABLED OFF)
if(CRUSTWICK_SANITIZE)
    message(STATUS "JVM host: off in the sanitizer build (the sanitizers must load before the VM)")
    return()
endif()
find_package(Java 17 QUIET COMPONENTS Development)
if(NOT Java_FOUND)
    message(STATUS "JVM host: no JDK 17 found (openjdk-17-jdk-headless); not built")
    return()
endif()
# FindJNI does not know every JDK's folder (Debian's java-17-openjdk-amd64): point it at the one
# whose javac was found.
get_filename_component(_crustwick_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(JAVA_HOME "${_crustwick_javac}/../.." ABSOLUTE)
find_package(JNI QUIET COMPONENTS JVM)
if(NOT JNI_FOUND)
    message(STATUS "JVM host: no JNI headers next to ${Java_JAVAC_EXECUTABLE}; not built")
    return()
endif()
set(CRUSTWICK_JAVA "${JAVA_HOME}/bin/java")
set(CRUSTWICK_JVM_ENABLED ON)
message(STATUS "JVM host: JDK ${Java_VERSION_STRING} in ${JAVA_HOME}")
