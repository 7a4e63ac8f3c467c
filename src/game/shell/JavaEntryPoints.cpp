// What a phone's Java activity calls. Built only where there is a JDK.
#ifdef LANEHOLD_HAS_JNI

#include <jni.h>

#include "game/shell/Switches.h"

namespace {

void initMusicEnabled(jboolean enabled) {
    lanehold::setEffectSoundOpen(enabled != JNI_FALSE);
    lanehold::setMusicOpen(enabled != JNI_FALSE);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_quenor_zq_braskHelper_initMusicEnabled(JNIEnv*, jobject, jboolean enabled) {
    initMusicEnabled(enabled);
}

JNIEXPORT void JNICALL Java_cn_quenor_velmo_braskHelper_initMusicEnabled(JNIEnv*, jobject, jboolean enabled) {
    initMusicEnabled(enabled);
}

}  // extern "C"

#endif
