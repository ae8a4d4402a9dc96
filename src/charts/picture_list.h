#pragma once
// How the optotype picture list is laid out: where each run of pictures
// begins. The four pictures of a figure that turns run right, down, left, up;
// the colour squares yellow, blue, red, green.
namespace optotypes {

inline constexpr int kPictureCount = 96;

inline constexpr int kSquareC = 0;         // 0–3
inline constexpr int kTumblingE = 4;       // 4–7
inline constexpr int kSlottedSquare = 8;   // 8–11
inline constexpr int kRing = 12;           // 12–15
inline constexpr int kDigits = 16;         // 16–25: 0 to 9
inline constexpr int kOutlines = 26;       // 26–29: house, circle, square, triangle
inline constexpr int kHands = 30;          // 30–33
inline constexpr int kAnimals = 34;        // 34–40: in the order of Animal below
inline constexpr int kColourSquares = 41;  // 41–44
inline constexpr int kSansLetters = 45;    // 45–69: A to Z without W
inline constexpr int kSerifLetters = 70;   // 70–95: A to Z

// A digit's picture.
constexpr int digit(int d) { return kDigits + d; }

// The animals in the order of their pictures.
enum class Animal { Rabbit, Elephant, Cat, Butterfly, Bird, Dog, Turtle };
constexpr int animal(Animal a) { return kAnimals + static_cast<int>(a); }

// The two alphabets in the order of their pictures.
inline constexpr char kSansLetterOrder[] = "ABCDEFGHIJKLMNOPQRSTUVXYZ";  // no W
inline constexpr char kSerifLetterOrder[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The picture of a capital letter in one alphabet; -1 when it has none.
constexpr int letterPicture(const char* order, int first, char letter) {
  for (int i = 0; order[i]; ++i)
    if (order[i] == letter) return first + i;
  return -1;
}
constexpr int sansLetter(char letter) { return letterPicture(kSansLetterOrder, kSansLetters, letter); }
constexpr int serifLetter(char letter) { return letterPicture(kSerifLetterOrder, kSerifLetters, letter); }

// A figure drawn by orientation has a picture for each of the four
// orientations; so have the colours.
inline constexpr int kOrientations = 4;

// The orientation table holds one entry for each of the 56 distance cells;
// the duochrome cells read some of them again.
inline constexpr int kOrientationEntries = 56;

}  // namespace optotypes
