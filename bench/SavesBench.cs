// The platform's serialiser on the files bench_saves wrote: reads each into the save records
// of tests/interop/SaveRecords.cs, then times writing those objects to memory and reading them
// back, after a warm-up. Prints "NAME MICROSECONDS BYTES ALLOCATED" lines for bench/saves.sh,
// ALLOCATED being the bytes one round allocates (the runtime counts bytes, not allocations).
using System;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SavesBench {
    const double Seconds = 1.0;

    // Mean time of one run in microseconds, over as many runs as fit in Seconds.
    static double Time(Action run) {
        for (int i = 0; i < 20; ++i)
            run();
        var watch = Stopwatch.StartNew();
        long runs = 0;
        while (watch.Elapsed.TotalSeconds < Seconds) {
            run();
            ++runs;
        }
        return watch.Elapsed.TotalMilliseconds * 1000.0 / runs;
    }

    static long Allocated(Action run) {
        long before = GC.GetAllocatedBytesForCurrentThread();
        run();
        return GC.GetAllocatedBytesForCurrentThread() - before;
    }

    static byte[] Save(object graph) {
        using (var memory = new MemoryStream()) {
            new BinaryFormatter().Serialize(memory, graph);
            return memory.ToArray();
        }
    }

    static object Load(byte[] bytes) {
        using (var memory = new MemoryStream(bytes))
            return new BinaryFormatter().Deserialize(memory);
    }

    static void Measure(string name, string file, Type root) {
        object graph = Load(File.ReadAllBytes(file));
        if (graph.GetType() != root)
            throw new InvalidDataException(file + " holds a " + graph.GetType());
        byte[] bytes = Save(graph);
        // Kept beside the game's file, so the two encodings can be compared byte for byte.
        File.WriteAllBytes(file + ".platform", bytes);
        Console.WriteLine(name + "Save " + Time(() => Save(graph)).ToString("F1") + " " + bytes.Length +
                          " " + Allocated(() => Save(graph)));
        Console.WriteLine(name + "Load " + Time(() => Load(bytes)).ToString("F1") + " " + bytes.Length +
                          " " + Allocated(() => Load(bytes)));
    }

    public static int Main(string[] args) {
        if (args.Length != 1) {
            Console.Error.WriteLine("usage: Grimhollow.exe DIR (with the heroes.dat and items.dat of bench_saves)");
            return 2;
        }
        Measure("Heroes", Path.Combine(args[0], "heroes.dat"), typeof(HeroesDataSave));
        Measure("Inventory", Path.Combine(args[0], "items.dat"), typeof(InventoryDataSave));
        return 0;
    }
}
