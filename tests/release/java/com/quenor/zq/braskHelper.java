package com.quenor.zq;

public class braskHelper {
    public static native void initMusicEnabled(boolean enabled);
}
