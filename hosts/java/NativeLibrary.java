package org.mosslantern;

/** The game library's boundary. Load "mosslantern" first, and call everything on one thread. */
public final class NativeLibrary {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int TOUCH_CANCEL = 3;

    private NativeLibrary() {}

    /** The bits of red, green, blue, alpha, depth and stencil that the surface should have. */
    public static native int[] contextAttributes();

    /** Launches the game on the current GL ES 2 context, and returns whether it runs. */
    public static native boolean surfaceReady(int width, int height, String resourceDir,
            String dataDir, int seed, boolean useSoundDevice);

    /** Moves the game on by the time since the last frame, and draws it. */
    public static native void frame(double seconds);

    /** {@code x} and {@code y} are pixels from the top left. */
    public static native void touch(int phase, int id, float x, float y);

    public static native void enterBackground();

    public static native void enterForeground();

    public static native void shutDown();
}
