package com.tolvane.crustwick;

import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The activity's UI thread: one Java thread, "host-ui", on which the host gives its answers and
 * calls the game's native entry points, as a phone's main thread does while the engine runs on
 * a thread of its own. The engine releases the tasks: one posted with a delay runs when the
 * game's clock says so (the native scheduleUiTask), and the engine waits for it, so a run's
 * answers land on the same frames every time. Delays are game seconds.
 */
final class UiThread {
    private final ExecutorService executor =
            Executors.newSingleThreadExecutor(
                    task -> {
                        Thread t = new Thread(task, "host-ui");
                        t.setDaemon(true);
                        return t;
                    });
    private final Map<Integer, Runnable> pending = new ConcurrentHashMap<>();
    private final AtomicInteger lastTask = new AtomicInteger();

    /** Runs `task` on the UI thread `delaySeconds` of game time from now (0: next frame). */
    void post(float delaySeconds, Runnable task) {
        int id = lastTask.incrementAndGet();
        pending.put(id, task);
        HostActivity.scheduleUiTask(id, delaySeconds);
    }

    /** The engine's call when task `id` is due. */
    void runDue(int id) {
        Runnable task = pending.remove(id);
        if (task != null) {
            runAndWait(task);
        }
    }

    /** Runs `task` on the UI thread now; returns when it is done, rethrowing what it threw. */
    void runAndWait(Runnable task) {
        try {
            executor.submit(task).get();
        } catch (ExecutionException e) {
            throw new IllegalStateException("a UI task threw " + e.getCause(), e.getCause());
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    void shutdown() {
        executor.shutdownNow();
        pending.clear();
    }
}
