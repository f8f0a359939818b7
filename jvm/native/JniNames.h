/// The JNI export names of the host class's native methods. CMake makes CRUSTWICK_JNI_PREFIX
/// from the host class path ("com/tolvane/crustwick/HostActivity" gives
/// "Java_com_tolvane_crustwick_HostActivity_"), so CRUSTWICK_JNI(initScaleVal) names
/// Java_com_tolvane_crustwick_HostActivity_initScaleVal. Method parts hold no '_' (JNI would
/// write it "_1").
#pragma once

#ifndef CRUSTWICK_JNI_PREFIX
#error "CRUSTWICK_JNI_PREFIX comes from the build (jvm/CMakeLists.txt)"
#endif

#define CRUSTWICK_JNI_PASTE(prefix, method) prefix##method
#define CRUSTWICK_JNI_EXPAND(prefix, method) CRUSTWICK_JNI_PASTE(prefix, method)
#define CRUSTWICK_JNI(method) CRUSTWICK_JNI_EXPAND(CRUSTWICK_JNI_PREFIX, method)
