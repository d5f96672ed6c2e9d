package org.mosslantern;

import java.io.File;
import java.util.Locale;
import java.util.NoSuchElementException;
import java.util.Scanner;

/**
 * Does for an activity what a phone would: gives the library a surface, frames, touches and a life
 * cycle. It takes them from standard input: {@code tap X Y}, {@code down X Y}, {@code move X Y},
 * {@code up X Y}, {@code cancel}, {@code wait SECONDS}, {@code background} and {@code foreground}.
 */
public final class OffscreenHost {
    private static final int WIDTH = 1024;
    private static final int HEIGHT = 768;
    private static final int FRAMES_PER_SECOND = 60;

    private OffscreenHost() {}

    /** The arguments are the resource folder and the data folder. */
    public static void run(String[] arguments) {
        try {
            if (arguments.length != 2) {
                throw new IllegalArgumentException("expected RESOURCE_DIR DATA_DIR");
            }
            if (!new File(arguments[0]).isDirectory()) {
                throw new IllegalArgumentException("there is no resource folder at " + arguments[0]);
            }
            play(arguments[0], arguments[1]);
        } catch (IllegalArgumentException | IllegalStateException error) {
            System.err.println("moss-lantern-java: " + error.getMessage());
            System.exit(1);
        }
    }

    private static void play(String resourceDir, String dataDir) {
        System.loadLibrary("mosslantern");
        System.loadLibrary("mossoffscreen");
        try {
            if (!openSurface(WIDTH, HEIGHT, NativeLibrary.contextAttributes())
                    || !NativeLibrary.surfaceReady(WIDTH, HEIGHT, resourceDir, dataDir, 0, false)) {
                throw new IllegalStateException("cannot launch on an off-screen surface");
            }
            Scanner script = new Scanner(System.in).useLocale(Locale.ROOT);
            while (script.hasNext()) {
                String command = script.next();
                try {
                    runCommand(command, script);
                } catch (NoSuchElementException error) {
                    throw new IllegalArgumentException("'" + command + "' lacks a number", error);
                }
            }
        } finally {
            NativeLibrary.shutDown();
            closeSurface();
        }
    }

    private static void runCommand(String command, Scanner script) {
        switch (command) {
            case "tap" -> touch(script, NativeLibrary.TOUCH_DOWN, NativeLibrary.TOUCH_UP);
            case "down" -> touch(script, NativeLibrary.TOUCH_DOWN);
            case "move" -> touch(script, NativeLibrary.TOUCH_MOVE);
            case "up" -> touch(script, NativeLibrary.TOUCH_UP);
            case "cancel" -> NativeLibrary.touch(NativeLibrary.TOUCH_CANCEL, 0, 0, 0);
            case "background" -> NativeLibrary.enterBackground();
            case "foreground" -> NativeLibrary.enterForeground();
            case "wait" -> {
                for (long left = Math.round(script.nextDouble() * FRAMES_PER_SECOND); left > 0; left--) {
                    NativeLibrary.frame(1.0 / FRAMES_PER_SECOND);
                }
            }
            default -> throw new IllegalArgumentException("unknown command '" + command + "'");
        }
    }

    private static void touch(Scanner script, int... phases) {
        float x = script.nextFloat();
        float y = script.nextFloat();
        for (int phase : phases) {
            NativeLibrary.touch(phase, 0, x, y);
        }
    }

    private static native boolean openSurface(int width, int height, int[] attributes);

    private static native void closeSurface();
}
